inherited F_GerarParcelasContasPagar: TF_GerarParcelasContasPagar
  Caption = 'Gerar Parcelas Contas Pagar'
  Width = 520
  Height = 360
  object B_OK: TButton
    Left = 400
    Top = 290
    Width = 100
    Height = 25
    Caption = '&OK'
    Hint = 'Grava e fecha a tela'
  end
  object lbParcelas: TLabel
    Left = 8
    Top = 40
    Width = 80
    Height = 15
    Caption = 'Parcelas'
  end
  object Edit1: TEdit
    Left = 8
    Top = 56
    Width = 80
    Height = 21
    Text = '1'
  end
  object AdrockRadioGroup1: TRadioGroup
    Left = 100
    Top = 36
    Width = 400
    Height = 60
    Caption = 'Prazo'
    Columns = 3
    Items.Strings = (
      'Data Fixa'
      'Dia Fixo'
      'Projeção Dias')
  end
  object cxDateEdit1: TDateEdit
    Left = 100
    Top = 102
    Width = 100
    Height = 21
  end
  object edtDiaFixo: TEdit
    Left = 100
    Top = 102
    Width = 50
    Height = 21
  end
  object Edit2: TEdit
    Left = 100
    Top = 102
    Width = 60
    Height = 21
    Text = '30'
  end
  object Label4: TLabel
    Left = 8
    Top = 136
    Width = 120
    Height = 15
    Caption = 'Valor Parcela'
  end
  object Label7: TLabel
    Left = 140
    Top = 136
    Width = 120
    Height = 15
  end
  object Label6: TLabel
    Left = 8
    Top = 156
    Width = 120
    Height = 15
    Caption = 'Valor Contrato'
    Visible = False
  end
  object DBText1: TLabel
    Left = 140
    Top = 156
    Width = 120
    Height = 15
    Visible = False
  end
  object Label5: TLabel
    Left = 280
    Top = 136
    Width = 120
    Height = 15
    Caption = 'Valor Total Parcela'
    Visible = False
  end
  object Label8: TLabel
    Left = 400
    Top = 136
    Width = 100
    Height = 15
    Visible = False
  end
  object cxRadioGroup1: TRadioGroup
    Left = 8
    Top = 176
    Width = 236
    Height = 60
    Caption = 'Origem'
    Columns = 2
    Items.Strings = (
      'Manter  Origem'
      'Previsão')
  end
  object Panel2: TPanel
    Left = 250
    Top = 176
    Width = 260
    Height = 90
    Visible = False
    object Label9: TLabel
      Left = 4
      Top = 4
      Width = 60
      Height = 15
      Caption = 'Local'
    end
    object EditEmpresaLocal: TEdit
      Left = 4
      Top = 20
      Width = 50
      Height = 21
    end
    object B_Local: TSpeedButton
      Left = 56
      Top = 20
      Width = 22
      Height = 21
      Caption = '...'
    end
    object Label10: TLabel
      Left = 82
      Top = 24
      Width = 200
      Height = 15
    end
    object Label11: TLabel
      Left = 4
      Top = 46
      Width = 60
      Height = 15
      Caption = 'Emissão'
    end
    object cxDateEdit2: TDateEdit
      Left = 4
      Top = 62
      Width = 100
      Height = 21
    end
  end
end
