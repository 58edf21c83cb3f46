inherited F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar: TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar
  Caption = 'T'#237'tulo a Receber Detalhe - Boleto Complementar'
  Width = 560
  Height = 320
  inherited ToolBar1: TToolBar
    object B_Gravar: TSpeedButton
      Left = 0
      Top = 0
      Width = 70
      Height = 36
      Caption = '&Gravar'
      Hint = 'Gravar boleto complementar'
    end
  end
  object lbCliente: TLabel
    Left = 8
    Top = 48
    Width = 110
    Height = 15
    Caption = 'Cliente'
  end
  object txtCliente: TLabel
    Left = 124
    Top = 48
    Width = 420
    Height = 15
  end
  object lbTitulo: TLabel
    Left = 8
    Top = 74
    Width = 110
    Height = 15
    Caption = 'T'#237'tulo'
  end
  object edtTitulo: TEdit
    Left = 124
    Top = 70
    Width = 160
    Height = 21
  end
  object lbContaContabil: TLabel
    Left = 8
    Top = 100
    Width = 110
    Height = 15
    Caption = 'Conta Cont'#225'bil'
  end
  object edtContaContabil: TEdit
    Left = 124
    Top = 96
    Width = 80
    Height = 21
  end
  object btnContaContabil: TSpeedButton
    Left = 206
    Top = 96
    Width = 23
    Height = 21
  end
  object txtDescricaoContaContabil: TLabel
    Left = 234
    Top = 100
    Width = 330
    Height = 15
  end
  object lbEspecieCobranca: TLabel
    Left = 8
    Top = 126
    Width = 110
    Height = 15
    Caption = 'Esp'#233'cie Cobran'#231'a'
  end
  object edtEspecieCobranca: TEdit
    Left = 124
    Top = 122
    Width = 80
    Height = 21
  end
  object btnEspecieCobranca: TSpeedButton
    Left = 206
    Top = 122
    Width = 23
    Height = 21
  end
  object txtDescricaoEspecieCobranca: TLabel
    Left = 234
    Top = 126
    Width = 330
    Height = 15
  end
  object lbBanco: TLabel
    Left = 8
    Top = 152
    Width = 110
    Height = 15
    Caption = 'Banco'
  end
  object edtBanco: TEdit
    Left = 124
    Top = 148
    Width = 80
    Height = 21
  end
  object btnBanco: TSpeedButton
    Left = 206
    Top = 148
    Width = 23
    Height = 21
  end
  object txtDescricaoBanco: TLabel
    Left = 234
    Top = 152
    Width = 330
    Height = 15
  end
  object lbContaCorrente: TLabel
    Left = 8
    Top = 178
    Width = 110
    Height = 15
    Caption = 'Conta Corrente'
  end
  object edtContaCorrente: TEdit
    Left = 124
    Top = 174
    Width = 80
    Height = 21
  end
  object btnContaCorrente: TSpeedButton
    Left = 206
    Top = 174
    Width = 23
    Height = 21
  end
  object txtDescricaoContaCorrente: TLabel
    Left = 234
    Top = 178
    Width = 330
    Height = 15
  end
  object lbDataVencimento: TLabel
    Left = 8
    Top = 204
    Width = 110
    Height = 15
    Caption = 'Data Vencimento'
  end
  object edtDataVencimento: TDateEdit
    Left = 124
    Top = 200
    Width = 110
    Height = 21
  end
  object cxRadioGroupValor: TRadioGroup
    Left = 8
    Top = 228
    Width = 276
    Height = 44
    Caption = 'Valor'
    Columns = 2
    Items.Strings = (
      'Aberto'
      'Atualizado')
  end
  object txtValor: TLabel
    Left = 300
    Top = 248
    Width = 160
    Height = 15
  end
end
