inherited F_GerarFrete: TF_GerarFrete
  Caption = 'Gerar Frete'
  Width = 540
  Height = 536
  object gb_Remetente: TGroupBox
    Left = 8
    Top = 40
    Width = 520
    Height = 60
    Caption = 'Remetente'
    object Label1: TLabel
      Left = 8
      Top = 14
      Width = 110
      Height = 15
      Caption = 'Entidade'
    end
    object ed_Entidade: TEdit
      Left = 8
      Top = 30
      Width = 80
      Height = 21
    end
    object b_Entidade: TSpeedButton
      Left = 90
      Top = 29
      Width = 23
      Height = 22
      Caption = '...'
    end
    object l_NomeEntidade: TLabel
      Left = 118
      Top = 33
      Width = 300
      Height = 15
      Caption = ''
    end
    object Label2: TLabel
      Left = 430
      Top = 14
      Width = 30
      Height = 15
      Caption = 'UF'
    end
    object l_UFEntidade: TLabel
      Left = 430
      Top = 33
      Width = 30
      Height = 15
      Caption = ''
    end
  end
  object gb_Manual: TGroupBox
    Left = 8
    Top = 104
    Width = 520
    Height = 200
    Caption = 'Composição do Frete'
    object Label3: TLabel
      Left = 8
      Top = 14
      Width = 110
      Height = 15
      Caption = 'Preço Frete'
    end
    object ed_PrecoFrete: TEdit
      Left = 8
      Top = 30
      Width = 80
      Height = 21
    end
    object b_PrecoFrete: TSpeedButton
      Left = 90
      Top = 29
      Width = 23
      Height = 22
      Caption = '...'
    end
    object l_PrecoFrete: TLabel
      Left = 118
      Top = 33
      Width = 200
      Height = 15
      Caption = ''
    end
    object Label4: TLabel
      Left = 330
      Top = 14
      Width = 110
      Height = 15
      Caption = 'Tipo Frete'
    end
    object l_TipoFrete: TLabel
      Left = 330
      Top = 33
      Width = 80
      Height = 15
      Caption = ''
    end
    object Label5: TLabel
      Left = 420
      Top = 14
      Width = 110
      Height = 15
      Caption = 'Valor / Tonelada'
    end
    object ed_ValorTonelada: TEdit
      Left = 420
      Top = 30
      Width = 80
      Height = 21
    end
    object Label6: TLabel
      Left = 8
      Top = 56
      Width = 110
      Height = 15
      Caption = 'Natureza Carga'
    end
    object ed_NaturezaManual: TEdit
      Left = 8
      Top = 72
      Width = 80
      Height = 21
    end
    object b_NaturezaManual: TSpeedButton
      Left = 90
      Top = 71
      Width = 23
      Height = 22
      Caption = '...'
    end
    object l_NaturezaManual: TLabel
      Left = 118
      Top = 75
      Width = 300
      Height = 15
      Caption = ''
    end
    object Label7: TLabel
      Left = 8
      Top = 98
      Width = 110
      Height = 15
      Caption = 'Peso Notas'
    end
    object ed_PesoNotas: TEdit
      Left = 8
      Top = 114
      Width = 80
      Height = 21
      ReadOnly = True
    end
    object Label8: TLabel
      Left = 100
      Top = 98
      Width = 110
      Height = 15
      Caption = 'Considerar Peso'
    end
    object ed_ConsiderarPeso: TEdit
      Left = 100
      Top = 114
      Width = 80
      Height = 21
    end
    object Label9: TLabel
      Left = 192
      Top = 98
      Width = 110
      Height = 15
      Caption = 'Qtde Itens'
    end
    object ed_QtdeItens: TEdit
      Left = 192
      Top = 114
      Width = 80
      Height = 21
      ReadOnly = True
    end
    object Label10: TLabel
      Left = 8
      Top = 140
      Width = 110
      Height = 15
      Caption = 'Transportadora'
    end
    object ed_Transportadora: TEdit
      Left = 8
      Top = 156
      Width = 80
      Height = 21
    end
    object b_Transportadora: TSpeedButton
      Left = 90
      Top = 155
      Width = 23
      Height = 22
      Caption = '...'
    end
    object l_Transportadora: TLabel
      Left = 118
      Top = 159
      Width = 220
      Height = 15
      Caption = ''
    end
    object rg_QuemPaga: TRadioGroup
      Left = 350
      Top = 140
      Width = 160
      Height = 44
      Columns = 2
      Items.Strings = (
        'Pago'
        'A Pagar')
    end
  end
  object gb_Automatico: TGroupBox
    Left = 8
    Top = 104
    Width = 520
    Height = 110
    Caption = 'Composição do Frete'
    object rg_TipoFrete: TRadioGroup
      Left = 8
      Top = 14
      Width = 300
      Height = 44
      Caption = 'Tipo Frete'
      Columns = 3
      Items.Strings = (
        'Carne'
        'Farinha'
        'Sebo')
    end
    object Label11: TLabel
      Left = 8
      Top = 60
      Width = 110
      Height = 15
      Caption = 'Natureza Carga'
    end
    object ed_NaturezaAutomatico: TEdit
      Left = 8
      Top = 76
      Width = 80
      Height = 21
    end
    object b_NaturezaAutomatico: TSpeedButton
      Left = 90
      Top = 75
      Width = 23
      Height = 22
      Caption = '...'
    end
    object l_NaturezaAutomatico: TLabel
      Left = 118
      Top = 79
      Width = 300
      Height = 15
      Caption = ''
    end
  end
  object gb_Observacoes: TGroupBox
    Left = 8
    Top = 310
    Width = 520
    Height = 140
    Caption = 'Observações'
    object m_Observacao: TMemo
      Left = 8
      Top = 16
      Width = 504
      Height = 80
      MaxLength = 200
    end
    object b_ObservacaoPadrao: TButton
      Left = 8
      Top = 102
      Width = 220
      Height = 26
      Caption = 'Insere Observação Padrão (F8)'
    end
    object b_ObservacaoTransporte: TButton
      Left = 236
      Top = 102
      Width = 220
      Height = 26
      Caption = 'Insere Observação de Transporte'
    end
  end
  object b_GerarFrete: TButton
    Left = 8
    Top = 456
    Width = 520
    Height = 30
    Caption = 'Gerar Frete'
  end
end
