inherited F_Fretes_CTRC_Titulo: TF_Fretes_CTRC_Titulo
  Caption = 'Informações para o Título'
  Width = 520
  Height = 399
    object gb_Pagar: TGroupBox
      Left = 8
      Top = 36
      Width = 496
      Height = 160
      Caption = 'Título a Pagar'
      object Label1: TLabel
        Left = 8
        Top = 18
        Width = 120
        Height = 15
        Caption = 'Objeto de Custo'
      end
      object ed_ObjetoCustoPagar: TEdit
        Left = 8
        Top = 34
        Width = 80
        Height = 21
      end
      object b_ObjetoCustoPagar: TSpeedButton
        Left = 90
        Top = 33
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_ObjetoCustoPagar: TLabel
        Left = 118
        Top = 37
        Width = 360
        Height = 15
        Caption = ''
      end
      object Label2: TLabel
        Left = 8
        Top = 58
        Width = 120
        Height = 15
        Caption = 'Observação'
      end
      object m_ObservacaoPagar: TMemo
        Left = 8
        Top = 74
        Width = 300
        Height = 40
        MaxLength = 1024
      end
      object lb_VencimentoPagar: TLabel
        Left = 320
        Top = 58
        Width = 100
        Height = 15
        Caption = 'Vencimento'
      end
      object ed_VencimentoPagar: TDateEdit
        Left = 320
        Top = 74
        Width = 110
        Height = 21
      end
      object Label3: TLabel
        Left = 8
        Top = 116
        Width = 120
        Height = 15
        Caption = 'Conta Contábil'
      end
      object ed_EmpenhoPagar: TEdit
        Left = 8
        Top = 132
        Width = 80
        Height = 21
      end
      object b_EmpenhoPagar: TSpeedButton
        Left = 90
        Top = 131
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_EmpenhoPagar: TLabel
        Left = 118
        Top = 135
        Width = 360
        Height = 15
        Caption = ''
      end
    end
    object gb_Receber: TGroupBox
      Left = 8
      Top = 200
      Width = 496
      Height = 160
      Caption = 'Título a Receber'
      object Label4: TLabel
        Left = 8
        Top = 18
        Width = 120
        Height = 15
        Caption = 'Objeto de Custo'
      end
      object ed_ObjetoCustoReceber: TEdit
        Left = 8
        Top = 34
        Width = 80
        Height = 21
      end
      object b_ObjetoCustoReceber: TSpeedButton
        Left = 90
        Top = 33
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_ObjetoCustoReceber: TLabel
        Left = 118
        Top = 37
        Width = 360
        Height = 15
        Caption = ''
      end
      object Label5: TLabel
        Left = 8
        Top = 58
        Width = 120
        Height = 15
        Caption = 'Espécie Cobrança'
      end
      object ed_Especie: TEdit
        Left = 8
        Top = 74
        Width = 60
        Height = 21
      end
      object b_Especie: TSpeedButton
        Left = 70
        Top = 73
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_Especie: TLabel
        Left = 98
        Top = 77
        Width = 200
        Height = 15
        Caption = ''
      end
      object Label6: TLabel
        Left = 320
        Top = 58
        Width = 100
        Height = 15
        Caption = 'Vencimento'
      end
      object ed_VencimentoReceber: TDateEdit
        Left = 320
        Top = 74
        Width = 110
        Height = 21
      end
      object Label7: TLabel
        Left = 8
        Top = 98
        Width = 120
        Height = 15
        Caption = 'Observação'
      end
      object m_ObservacaoReceber: TMemo
        Left = 8
        Top = 112
        Width = 300
        Height = 20
        MaxLength = 1024
      end
      object lb_EmpenhoReceber: TLabel
        Left = 8
        Top = 134
        Width = 120
        Height = 15
        Caption = 'Conta Contábil'
      end
      object ed_EmpenhoReceber: TEdit
        Left = 130
        Top = 132
        Width = 80
        Height = 21
      end
      object b_EmpenhoReceber: TSpeedButton
        Left = 212
        Top = 131
        Width = 23
        Height = 22
        Caption = '...'
      end
      object l_EmpenhoReceber: TLabel
        Left = 240
        Top = 135
        Width = 240
        Height = 15
        Caption = ''
      end
    end
end
